# The surroundings of a start as the start benchmark runs it, for the scripts that launch it: a
# home folder of its own with the settings of the fixture ($1), a runtime folder, offscreen. The
# folder is in $work and goes when the script ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"
# The settings and data folders of the run go with it: a user's own, named by these variables,
# would reopen that user's last client and change what the run shows.
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME/.config/Pelnor15"
cp "$1" "$HOME/.config/Pelnor15/Pelnor15.ini"
