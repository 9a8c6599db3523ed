# Tests of the folder scanner, picture and file helpers.
