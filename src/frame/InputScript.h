#pragma once
// Scripted play: a text of timed input commands, one a line, '#' starts a comment.
//   wait S                      idle S game seconds
//   at T                        idle until T game seconds since the stage opened
//   tap X Y                     one finger down and up
//   drag X1 Y1 X2 Y2 S          one finger from (X1,Y1) to (X2,Y2) over S seconds
//   pan X1 Y1 X2 Y2 S           two fingers moving together
//   pinch CX CY D0 D1 S         two fingers around (CX,CY), their distance D0 -> D1
//   back                        the back key
//   press ID / cancel ID        a popup's OK / cancel button
//   click NAME                  tap the centre of the visible UI object NAME
//                               (waits up to 5 seconds for it to show)
//   key NAME                    a key: Left, Right, Up, Down, Tab, Shift+Tab,
//                               Enter, Space, or Escape (the back key)
//   pad BUTTON                  a game controller button: a, b, up, down,
//                               left, right, lb, rb
//   scroll X Y DX DY            the mouse wheel at (X,Y): DX notches to the
//                               right, DY away from the player
//   until-end                   run until the result is shown
// Coordinates are world units unless the line ends in "px" (screen pixels, y up).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace lc {

enum class ScriptOp { Wait, At, Tap, Drag, Pan, Pinch, Back, Press, Cancel, Click, Key, Pad, Scroll, UntilEnd };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;
    bool pixels = false;
    float values[5] = {0, 0, 0, 0, 0};
    std::string id;  // Press / Cancel: a popup id; Click: an object name; Key: a key name; Pad: a button name
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when parsing failed
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseInputScript(std::string_view text);
std::string_view ScriptOpName(ScriptOp op);

}  // namespace lc
