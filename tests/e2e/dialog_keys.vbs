' Escape takes every dialog's way out and keeps nothing of what was typed; Enter presses the button
' that saves, unless the field gives Enter a meaning of its own. Dialogs that are left only through
' OK stay open at Escape.
Option Explicit
Workbench.Include "common/drawing.vbs"

Dim commands, sheet, history, line, before

Function StoredOr(section, key, missing)
  StoredOr = missing
  On Error Resume Next
  StoredOr = StoredOption(section, key)
End Function

Function DataFile(name)
  Dim files, file
  Set files = CreateObject("Scripting.FileSystemObject")
  Set file = files.OpenTextFile(Workbench.DocumentsFolder & "\ソルネア保存データ\" & name)
  DataFile = file.ReadAll
  file.Close
End Function

Sub Leave(form, how)
  Dim caption
  caption = form.Caption
  form.Keys how
  Workbench.Assert Not form.IsOpen, caption & " is left with " & how
End Sub

Sub StayAtEscape(form)
  form.Keys "{ESC}"
  Workbench.Assert form.IsOpen, form.Caption & " stays open at Escape"
End Sub

Sub LeaveSettings(form)
  form.Click "Cancel"
End Sub

' The settings form: neither a refused entry nor Escape holds the user, and Enter saves.
Sub EscapeFromSettings(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Fill "行", "abc"
  Leave form, "{ESC}"
End Sub

Sub CancelFromSettings(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Fill "列", "=1+1"
  form.Click "Cancel"
  Workbench.Assert Not form.IsOpen, "Cancel leaves a refused entry behind"
End Sub

Sub EnterInSettings(form)
  form.Choose "SSTab", "ライン設定"
  form.Choose "始点形状", "ひし形"
  Leave form, "{ENTER}"
End Sub

' The ruled-line dialog goes back to the settings form either way.
Sub OpenRuledLines(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Click "罫線設定"
End Sub

Sub EscapeFromRuledLines(dialog)
  dialog.Choose "Combo1", "Double"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  Leave dialog, "{ESC}"
End Sub

Sub EnterInRuledLines(dialog)
  dialog.Choose "Combo1", "Double"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  Leave dialog, "{ENTER}"
End Sub

' The holiday calendar's only way out writes its files, Escape or not.
Sub OpenCalendar(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Click "休日設定"
End Sub

Sub EscapeFromCalendar(calendar)
  calendar.Choose "SSTab1", 2
  calendar.Fill "TUKI", "4"
  calendar.Fill "HI", "7"
  calendar.Fill "Text1", "創立記念日"
  calendar.Click "Command1"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  Leave calendar, "{ESC}"
End Sub

' The preset editor, opened from the settings form's list, which comes back after it.
Sub EditPreset(form)
  form.Choose "SSTab", "ライン属性編集"
  Workbench.OnWindow "Zksi_CHG", "EscapeFromPreset"
  form.DoubleClickItem "ListBox2", 0
End Sub

Sub EscapeFromPreset(editor)
  editor.Fill "F1", "取止め"
  Workbench.OnWindow "NetWork", "EditPresetAgain"
  Leave editor, "{ESC}"
End Sub

Sub EditPresetAgain(form)
  Workbench.Assert form.Text("ListBox2") <> "取止め", "Escape keeps the preset"
  Workbench.OnWindow "Zksi_CHG", "EnterInPreset"
  form.DoubleClickItem "ListBox2", 0
End Sub

Sub EnterInPreset(editor)
  editor.Fill "F1", "保存"
  Workbench.OnWindow "NetWork", "CheckPreset"
  Leave editor, "{ENTER}"
End Sub

Sub CheckPreset(form)
  Workbench.Expect form.Text("ListBox2"), "保存", "Enter saves the preset"
  form.Click "Cancel"
End Sub

' The month and week dialogs: Escape closes, Enter saves, both going back to the settings form.
Dim templateButton, templateName

Sub OpenTemplate(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Click templateButton
End Sub

Sub EscapeFromTemplate(dialog)
  dialog.Choose "SSTab1", "概要"
  dialog.Fill "Text1(2)", "取止め工事"
  Workbench.OnWindow "NetWork", "OpenTemplate"
  Workbench.OnWindow templateName, "EnterInTemplate"
  Leave dialog, "{ESC}"
End Sub

Sub EnterInTemplate(dialog)
  dialog.Choose "SSTab1", "概要"
  Workbench.Assert dialog.Text("Text1(2)") <> "取止め工事", "Escape keeps the template"
  dialog.Fill "Text1(2)", "保存工事"
  dialog.Keys "{ENTER}"
  Workbench.Assert dialog.IsOpen, "Enter checks the field"
  dialog.Choose "SSTab1", "工程表"
  Workbench.OnWindow "NetWork", "OpenTemplate"
  Workbench.OnWindow templateName, "CheckTemplate"
  Leave dialog, "{ENTER}"
End Sub

Sub CheckTemplate(dialog)
  dialog.Choose "SSTab1", "概要"
  Workbench.Expect dialog.Text("Text1(2)"), "保存工事", "Enter saves the template"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  dialog.Click "閉じる"
End Sub

' The loop warning's way out stops the redraw.
Sub EscapeFromWarning(warning)
  warning.Click "対処方法"
  Leave warning, "{ESC}"
End Sub

' The layer dialog is left only through OK.
Sub HideLayer(dialog)
  StayAtEscape dialog
  dialog.Click "SOL"
  dialog.Choose "ListLayer", "画層1"
  Leave dialog, "{ENTER}"
End Sub

' So are the text-box settings, whose fields move on at Enter.
Sub OpenTextBoxLook(picker)
  Workbench.OnWindow "Moji_TO_TEXTBOX", "EnterInTextBoxLook"
  picker.Click "書式設定"
End Sub

Sub EnterInTextBoxLook(dialog)
  StayAtEscape dialog
  dialog.Fill "Font_SIZE_TEXTBOX", "17"
  dialog.Keys "{ENTER}"
  Workbench.Expect dialog.Focus, "Yes_OR_No"
  Workbench.OnWindow "TreeForm", "LeavePicker"
  Leave dialog, "{ENTER}"
End Sub

Sub LeavePicker(picker)
  picker.Click "無記入"
End Sub

' And the wave dialog.
Sub EnterInWaves(dialog)
  StayAtEscape dialog
  dialog.Fill "YamanoTakasa", "13"
  dialog.Keys "{ENTER}"
  Workbench.Expect dialog.Focus, "Baisu"
  dialog.Keys "{TAB}{TAB}{TAB}"
  Leave dialog, "{ENTER}"
End Sub

' The edit dialog has neither a default nor a cancel button.
Sub KeysInEditDialog(dialog)
  StayAtEscape dialog
  dialog.Click "OK"
End Sub

' The registered-lines dialog keeps every line at Escape.
Sub EscapeFromLines(dialog)
  dialog.Choose "HSList", 0
  Leave dialog, "{ESC}"
End Sub

StartQuietly
Set commands = CreateObject("Tarvelo.Func")
Set sheet = Application.ActiveSheet

Workbench.OnWindow "NetWork", "EscapeFromSettings"
commands.NetWork_form
Workbench.OnWindow "NetWork", "CancelFromSettings"
commands.NetWork_form
Workbench.Expect Workbench.Messages, "", "no field is checked on the way out"
Workbench.Expect StoredOr("BASE", "StartRow", "none"), "none"
Workbench.Expect StoredOption("BASE", "NetWorkMSG"), "Cancel"
Workbench.Assert Application.Interactive, "Excel takes input again"
Workbench.OnWindow "NetWork", "EnterInSettings"
commands.NetWork_form
Workbench.Expect StoredOption("BASE", "ArrowStartHeadStyle"), "5", "Enter saves the settings"

Workbench.OnWindow "NetWork", "OpenRuledLines"
Workbench.OnWindow "Keisen", "EscapeFromRuledLines"
commands.NetWork_form
Workbench.Expect StoredOr("Keisen", "0", "none"), "none", "Escape keeps the ruled lines"
Workbench.OnWindow "NetWork", "OpenRuledLines"
Workbench.OnWindow "Keisen", "EnterInRuledLines"
commands.NetWork_form
Workbench.Expect StoredOption("Keisen", "0"), "5", "Enter saves the ruled lines"

Workbench.OnWindow "NetWork", "OpenCalendar"
Workbench.OnWindow "HolidayColor_SETTING", "EscapeFromCalendar"
commands.NetWork_form
Workbench.Assert InStr(DataFile("祭日設定.ini"), "創立記念日") > 0, "Escape writes the holidays"

Workbench.OnWindow "NetWork", "EditPreset"
commands.NetWork_form

For Each templateName In Array("HINAGATA_Month", "HINAGATA_Week")
  templateButton = "Command5"
  If templateName = "HINAGATA_Week" Then templateButton = "Command6"
  Workbench.OnWindow "NetWork", "OpenTemplate"
  Workbench.OnWindow templateName, "EscapeFromTemplate"
  commands.NetWork_form
Next

Workbench.OnWindow "SinCurve_ZiZuZaGu", "EnterInWaves"
CreateObject("Tarvelo.RGLINE").LineNumLineSave 2
Workbench.Expect StoredOption("LINE", "SinCurve_Height"), "13", "Enter saves the waves"
CreateObject("Tarvelo.RGLINE").LineNumLineSave 0

sheet.Range("C12").Select
Workbench.OnWindow "TreeForm", "OpenTextBoxLook"
commands.mojiinput_to_Cell
Workbench.Expect StoredOption("BASE", "MOJI_FONT_SIZE"), "17", "Enter saves the text-box settings"

' A ring of four lines between two others, for the loop warning.
SetOption "BASE", "ListInput", 0
sheet.Range("A1:AF24").ColumnWidth = 2
For Each line In Array(Array(5, 3, 5, 5, 6), Array(5, 6, 3, 3, 12), Array(3, 12, 3, 5, 17), _
                       Array(5, 6, 7, 7, 12), Array(7, 12, 7, 5, 17), Array(7, 12, 9, 9, 19))
  DrawLine line(0), line(1), line(2), line(3), line(4)
Next
Set history = HistoryOf(sheet)
Workbench.Expect sheet.Shapes.Count, 6
' Each line's columns, which a redraw would change.
Function LinesNow()
  Dim row
  For row = 2 To 7
    LinesNow = LinesNow & history.Cells(row, 5).Value & "-" & history.Cells(row, 8).Value & " "
  Next
End Function
before = LinesNow()
sheet.Shapes(history.Cells(3, 1).Value).Select
Workbench.OnWindow "Attention", "EscapeFromWarning"
commands.AI_SAISAKUZU
Workbench.Expect LinesNow(), before, "Escape stops the redraw"

sheet.Shapes(history.Cells(2, 1).Value).Select
Workbench.OnWindow "Dialog1", "KeysInEditDialog"
commands.KouteiMeishoTEIGI

Workbench.OnWindow "History", "EscapeFromLines"
commands.HistryShow
Workbench.Expect sheet.Shapes.Count, 6, "Escape deletes no line"

Workbench.OnWindow "LayerForm", "HideLayer"
commands.Layer_Show
Workbench.Expect sheet.Shapes(history.Cells(2, 1).Value).Visible, 0, "Enter saves the layers"

Workbench.Expect Workbench.Messages, ""
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
