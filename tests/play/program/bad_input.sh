# Whatever is wrong, the programs say so in one line and fail without a crash.
source tests/support/play.sh

"$programs/vantorel" --help | grep -q -- '--menu pages|older|single|single-first' || fail "no help"
# The manual pages are made from --help as the programs are built, wherever the build folder is.
cp "$programs/vantorel" "$scratch/vantorel"
"$scratch/vantorel" --help | grep -q -- '--menu' || fail "no help from a program without assets"
refused "assets are not beside" "$scratch/vantorel"
refused "not expected: --gmae" "$programs/vantorel" --gmae
refused "WxH" "$programs/vantorel" --size 12
refused "no scene 'Nowhere'" drive --scene Nowhere </dev/null
# With no display and no login session, the player's one line comes first and alone.
status=0
said=$(env -i "$programs/vantorel" --data-dir "$scratch/data" 2>&1) || status=$?
[ "$status" = 1 ] && [ "$said" = "vantorel: There is no display to open a window on. Start the game \
from a graphical desktop." ] || fail "with no display the game ended with $status and said: $said"

refused "line 2: jump: there is no such command" drive <<<$'wait 0.1\njump'
refused "line 1: expect scene Menu: it is 'Splash'" drive <<<'expect scene Menu'
refused "cannot be read" drive "$scratch"
refused "cannot be read" drive --config "$scratch"
refused "HOST" drive --server http://localhost
refused "off screen" drive <<<'tap 5000 10'

mkdir -p "$scratch/more/scenes/main"
printf 'scene: Broken\nobjects:\n  - {Camra: }\n' >"$scratch/more/scenes/main/broken.yaml"
printf 'scene: Faulty\nobjects:\n  - {Scalecontrols: }\n' >"$scratch/more/scenes/main/faulty.yaml"
refused "broken.yaml:3: unknown component 'Camra'" drive --assets "$scratch/more" <<<'load Broken'
refused "counted a fault" drive --assets "$scratch/more" <<<'load Faulty'

printf 'game: themed\nsize: 800x600\nstore-link: http://example.org\n' >"$scratch/config.yaml"
drive --config "$scratch/config.yaml" <<<'expect scene Startup'
drive --config "$scratch/config.yaml" --game main <<<'expect scene Splash'
echo 'colour: red' >>"$scratch/config.yaml"
refused "config.yaml:4: unknown option 'colour'" drive --config "$scratch/config.yaml"
printf 'game: main\nsize: 12\n' >"$scratch/bad_value.yaml"
refused "bad_value.yaml:2: --size: expected WxH" drive --config "$scratch/bad_value.yaml"

mkdir "$scratch/spoilt" && seq 1000 >"$scratch/spoilt/progress.db"
drive --data-dir "$scratch/spoilt" <<<$'await Menu\nexpect visible Notice 1\nwait 10\nexpect exists Notice 0'
drive --data-dir "$scratch/spoilt" <<<'expect exists Notice 0'
