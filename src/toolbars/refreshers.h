// Showing the stored settings in the controls of the toolbar in use. Whatever sets a check box or a
// list takes the toolbar guard, and leaves it off on every way out.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/text.h"

namespace tarvelo {

class Session;

// Every control, without opening any dialog. Leaves NowMode empty.
void ToolBar_RefreshAll(Session& session, bool select_last = false);

// The drawing modes. Each clears the other's box while it is on.
void Refresh_MouseMode(Session& session);
void Refresh_ULine(Session& session);
// Both of these.
void RefreshDrawingModes(Session& session);

void Refresh_UpDownStartEnd(Session& session);
void Refresh_ForwardBackward(Session& session);
void Refresh_RLine(Session& session);
void Refresh_Taikaku(Session& session);
// The dialog opens only while the dummy line is on.
void Refresh_KouteiDumy(Session& session, bool show_dialog);
void Refresh_HolidayDot(Session& session);
// While arrowheads are on, first lets the user shape them, unless NowMode is kModeMirrorOnly.
// Leaves NowMode empty.
void Refresh_Arrow(Session& session);

void Refresh_ListInput(Session& session);
void Refresh_CellOrTbox(Session& session);
void Refresh_MojiPosition(Session& session);
void Refresh_VerticalText(Session& session);

void Refresh_Kakudo(Session& session);
void Refresh_FinishKakudo(Session& session);
void Refresh_CornerSize(Session& session);
void Refresh_LineWeight(Session& session);
void Refresh_LineStyleLine(Session& session);
void Refresh_LineNumLine(Session& session);
void Refresh_LineYohaku(Session& session);

void Refresh_StartJoint(Session& session);
void Refresh_StartHalfJoint(Session& session);
void Refresh_EndJoint(Session& session);
void Refresh_EndHalfJoint(Session& session);
void Refresh_JointSize(Session& session);
void Refresh_JointWeight(Session& session);
void Refresh_LineStyleJoint(Session& session);
void Refresh_LineNumJoint(Session& session);

void Refresh_AngoChr(Session& session);
void Refresh_AngoKeta(Session& session);

// Lists the layers and selects the current one, which is added to the file if that lacks it.
void LayerCombo_Load(Session& session);
// The layer that the toolbar shows, or the stored one while it shows none.
Text CurrentLayer(Session& session);

void PaintLineColor(Session& session, int32_t color);
void PaintTextColor(Session& session, int32_t color);
// Without a colour the box is transparent.
void PaintFunctionKey(Session& session, int key, std::optional<int32_t> color);

// Lets the user choose the line colour.
void LineColor_Pick(Session& session);
// The same, after which the settings count as changed by hand even if the user has cancelled.
void Font_Color_Setting(Session& session);

}  // namespace tarvelo
