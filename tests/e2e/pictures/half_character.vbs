' Pictures of the message that turns away a pasted text holding half of a character, over the
' layer dialog and over the holiday calendar, for the folder that TARVELO_PICTURES names
' (scripts/screenshots.sh).
Option Explicit
Workbench.Include "../common/drawing.vbs"

Dim folder, half
folder = CreateObject("WScript.Shell").Environment("PROCESS")("TARVELO_PICTURES")
If folder = "" Then Workbench.Fail "TARVELO_PICTURES names no folder"
' A site's name, cut by Excel's LEFT in the middle of its last character, 𠮷.
half = "東京都千代田区　本社ビル新築工事（第２期）" & Left("𠮷", 1)

Sub TakeLayerMessage(box)
  Workbench.Screenshot folder & "/half-character-layer.png"
  box.Click "OK"
End Sub

Sub AddLayer(dialog)
  Workbench.Answer "画層追加", "OK", half
  Workbench.OnWindow "注意", "TakeLayerMessage"
  dialog.Click "新規追加"
  dialog.Click "OK"
End Sub

Sub TakeCalendarMessage(box)
  box.Screenshot folder & "/half-character-calendar.png"
  box.Click "OK"
End Sub

Sub OpenCalendar(settings)
  settings.Choose "SSTab", "ｼｰﾄ作成"
  settings.Click "休日設定"
End Sub

Sub LeaveSettings(settings)
  settings.Click "Cancel"
End Sub

Sub AddHoliday(calendar)
  calendar.Choose "SSTab1", "祝祭日"
  calendar.Fill "TUKI", "6"
  calendar.Fill "HI", "2"
  calendar.Choose "Combo1", "日付"
  calendar.Fill "Text1", "前" & Left("𠮷", 1) & "後"
  Workbench.OnWindow "エラー", "TakeCalendarMessage"
  calendar.Click "Command1"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  calendar.Click "閉じる"
End Sub

StartWithOwnOptions
Workbench.OnWindow "LayerForm", "AddLayer"
CreateObject("Tarvelo.Func").Layer_Show
Workbench.OnWindow "NetWork", "OpenCalendar"
Workbench.OnWindow "HolidayColor_SETTING", "AddHoliday"
CreateObject("Tarvelo.Func").NetWork_form
