# Sourced by the screenshot scripts with the build folder as $1: a temporary program
# folder, $folder, holding the built program and a generated year of training, removed
# when the script ends. Sets $here to the source tree.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$build/bin/fortavo" "$build/bin/init.ini" "$build/bin/license.txt" "$folder/"
python3 "$here/tools/make-training-file.py" "$folder/workouts.dat" --end "$(date +%F)"
