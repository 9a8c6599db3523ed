#!/bin/sh
# Runs a command as an account that, like a pupil's, cannot write into folders
# that are not its own: the account running this when it is not root; when it
# is root (CI), which writes anywhere, "nobody" with no group of its own and no
# capability left.
#   en_eleve.sh <command> [arguments...]
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
