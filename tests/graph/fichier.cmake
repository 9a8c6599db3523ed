# Tests of the graph-file format and its limits.
