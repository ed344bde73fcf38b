' Closing Excel gives Excel its own menus back, whatever the add-in is doing at the time: Excel keeps
' its menus from one session to the next, and entries of ours would outlive the add-in.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/network.vbs"
Workbench.Include "common/menus.vbs"
Dim func, sheet, history, bar

Sub StopExcel(window)
  Workbench.StopAddIn
  Workbench.Expect OursInMenus(), NoneLeft, "as Excel closes with " & window.Caption & " open"
End Sub

Sub CloseExcel(window)
  StopExcel window
  window.Close
End Sub

' The history dialog and the holiday calendar have no close command.
Sub CloseExcelAndEscape(window)
  StopExcel window
  window.Keys "{ESC}"
End Sub

Sub CloseExcelAndLeaveBlank(picker)
  StopExcel picker
  picker.Click "無記入"
End Sub

Sub OpenCalendar(settings)
  settings.Choose "SSTab", "ｼｰﾄ作成"
  Workbench.OnWindow "HolidayColor_SETTING", "CloseExcelAndEscape"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  settings.Click "休日設定"
End Sub

Sub LeaveSettings(settings)
  settings.Click "Cancel"
End Sub

Sub CloseBookAndAccept(dialog)
  Application.ActiveWorkbook.Close False
  dialog.Click "OK"
End Sub

' The user opens Excel again, which starts the add-in again.
Sub OpenExcelAgain(what)
  Workbench.Expect OursInMenus(), NoneLeft, "once Excel has closed with " & what & " open"
  Application.Run "Ordelix_Start"
  Workbench.Expect OursInMenus(), AllThere, "after a new start"
End Sub

Set func = CreateObject("Tarvelo.Func")
Set sheet = Application.ActiveSheet
sheet.Range("A1:AF24").ColumnWidth = 2
StartQuietly
Set bar = Workbench.Window("ToolBarForm1")
DrawNetwork 2
Workbench.Expect OursInMenus(), AllThere

Workbench.OnWindow "IppatsuList", "CloseExcel"
bar.Keys "{HOME}"
OpenExcelAgain "the key list"

Workbench.OnWindow "History", "CloseExcelAndEscape"
func.HistryShow
OpenExcelAgain "the history dialog"

Workbench.OnWindow "TreeForm", "CloseExcelAndLeaveBlank"
func.Show_Advanced_Input_form
OpenExcelAgain "the phrase picker"

Workbench.OnWindow "NetWork", "OpenCalendar"
func.NetWork_form
OpenExcelAgain "the holiday calendar"

Workbench.OnWindow "管理者専用コマンド", "CloseExcel"
func.Setting_Data_GET
OpenExcelAgain "the password box"
Workbench.Messages

sheet.Shapes(history.Cells(RowOf("A2"), 1).Value).Select
func.AI_SAISAKUZU
Workbench.OnWindow "frmSplash", "StopExcel"
DrawLine 5, 3, 5, 5, 11
Workbench.Expect history.UsedRange.Rows.Count, 7, "the redraw has ended"
OpenExcelAgain "the redraw's progress window"

' The last workbook closes while a command is under way, and Excel closes after it.
Workbench.OnWindow "LayerForm", "CloseBookAndAccept"
func.Layer_Show
Workbench.Expect Application.Workbooks.Count, 0
Workbench.Expect OursInMenus(), NoneLeft, "once the last workbook has closed"
Workbench.StopAddIn
Workbench.Expect OursInMenus(), NoneLeft, "once Excel has closed"
Workbench.Expect Workbench.Messages, ""
