// The methods of DLine: their flat parameter lists, sorted into the two ends of a line.
#pragma once

#include "drawing/dline.h"

namespace tarvelo {
// Regroups two long flat parameter lists into one braced group per end of the line, start first,
// and passes them to dline::Base and dline::Keisan. Nothing is calculated here. The slant values
// that the first method puts out are inputs of the second, so its results can be handed on.
class Session;
}

namespace tarvelo::automation {

using dline::Output;

// Arguments are matched by position, and neighbours often share a type, so a swapped pair would
// still compile. The result is true whenever Base returns.
inline bool DLine_Base(Session&, float KAKUDA, Output KAKUDA1, Output SOFx, Output SOFy, float S_r,
                       float E_r, Output EOFx, Output EOFy, Output LH, float r, float SY, float y3,
                       Output Loy1, Output Lox1, Output Lox2, Output RH, Output Roy1, Output Rox1,
                       Output Rox2, float Ey, float y4) {
  dline::Base(KAKUDA, r, KAKUDA1,
              {.given = {S_r, SY, y3}, .slant = {SOFx, SOFy, Loy1, Lox1, Lox2}, .height = LH},
              {.given = {E_r, Ey, y4}, .slant = {EOFx, EOFy, Roy1, Rox1, Rox2}, .height = RH});
  return true;
}

inline void DLine_Keisan(Session&, TextView Hndl, Output X1, Output Y1, Output X2, Output Y2,
                         Output x5, Output y5, Output x6, Output y6, float SOFx, float SOFy,
                         float EOFx, float EOFy, float Loy1, float Lox1, float Lox2, float Roy1,
                         float Rox1, float Rox2, Output LCx, Output LCy, Output RCx, Output RCy,
                         float SX, float SY, float y3, float r, float Ex, float Ey, Output x4,
                         float y4, Output x3, float S_r, float E_r) {
  // The numbered points run from one end to the other: 1 is the start's joint and 2 its tangent,
  // but 5 is the end's tangent and 6 its joint.
  dline::Keisan(Hndl, r,
                {.x = SX,
                 .given = {S_r, SY, y3},
                 .slant = {SOFx, SOFy, Loy1, Lox1, Lox2},
                 .joint = {X1, Y1},
                 .tangent = {X2, Y2},
                 .corner_centre = {LCx, LCy},
                 .level_x = x3},
                {.x = Ex,
                 .given = {E_r, Ey, y4},
                 .slant = {EOFx, EOFy, Roy1, Rox1, Rox2},
                 .joint = {x6, y6},
                 .tangent = {x5, y5},
                 .corner_centre = {RCx, RCy},
                 .level_x = x4});
}

}  // namespace tarvelo::automation
