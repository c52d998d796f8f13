#!/usr/bin/env bash
# Colours belong to the theme: outside qml/Theme/ a QML document names them as Theme.<name>.
# Fails, naming each file and line, on a colour written out anywhere else in qml/: a "#RGB",
# "#RRGGBB" or "#AARRGGBB" text, a colour name given to a colour, or Qt.rgba() and its kin
# called with numbers only.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/.."

names='aliceblue|antiquewhite|aqua|aquamarine|azure|beige|bisque|black|blanchedalmond|blue|blueviolet|brown|'
names+='burlywood|cadetblue|chartreuse|chocolate|coral|cornflowerblue|cornsilk|crimson|cyan|darkblue|darkcyan|'
names+='darkgoldenrod|darkgray|darkgreen|darkgrey|darkkhaki|darkmagenta|darkolivegreen|darkorange|darkorchid|'
names+='darkred|darksalmon|darkseagreen|darkslateblue|darkslategray|darkslategrey|darkturquoise|darkviolet|'
names+='deeppink|deepskyblue|dimgray|dimgrey|dodgerblue|firebrick|floralwhite|forestgreen|fuchsia|gainsboro|'
names+='ghostwhite|gold|goldenrod|gray|grey|green|greenyellow|honeydew|hotpink|indianred|indigo|ivory|khaki|'
names+='lavender|lavenderblush|lawngreen|lemonchiffon|lightblue|lightcoral|lightcyan|lightgoldenrodyellow|'
names+='lightgray|lightgreen|lightgrey|lightpink|lightsalmon|lightseagreen|lightskyblue|lightslategray|'
names+='lightslategrey|lightsteelblue|lightyellow|lime|limegreen|linen|magenta|maroon|mediumaquamarine|'
names+='mediumblue|mediumorchid|mediumpurple|mediumseagreen|mediumslateblue|mediumspringgreen|'
names+='mediumturquoise|mediumvioletred|midnightblue|mintcream|mistyrose|moccasin|navajowhite|navy|oldlace|'
names+='olive|olivedrab|orange|orangered|orchid|palegoldenrod|palegreen|paleturquoise|palevioletred|'
names+='papayawhip|peru|pink|plum|powderblue|purple|red|rosybrown|royalblue|saddlebrown|salmon|sandybrown|'
names+='seagreen|seashell|sienna|silver|skyblue|slateblue|slategray|slategrey|snow|springgreen|steelblue|tan|'
names+='teal|thistle|tomato|transparent|turquoise|violet|wheat|white|whitesmoke|yellow|yellowgreen'

hex='["'\'']#([[:xdigit:]]{3}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\b'
named="[cC]olor\\b[^:]*:.*[\"'](${names})[\"']"
number='[[:space:]]*[0-9.]+[[:space:]]*'
call="Qt\\.(rgba|hsla|hsva)\\(${number}(,${number}){3}\\)|Qt\\.(rgb|hsl|hsv)\\(${number}(,${number}){2}\\)"

found=$(find qml -path qml/Theme -prune -o \( -name '*.qml' -o -name '*.js' \) -print0 |
          sort -z | xargs -0 -r grep -nIiE -e "$hex" -e "$named" -e "$call")
if [[ -n $found ]]; then
  sed 's/^\([^:]*:[0-9]*\):[[:space:]]*/qml colours: \1: a colour outside qml\/Theme\/ (use a Theme token): /' <<<"$found" >&2
  exit 1
fi
