' Half of a character, as Excel's LEFT leaves of one beyond the basic plane, pasted into each dialog
' that keeps a user's text in a data file: the dialog turns it away at once and shows where it is,
' and the rest of what the user did there is saved.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/holiday_marks.vbs"

Dim half, refusal, files
' "前", the first half of "𠮷", "後".
half = "前" & Left("𠮷", 1) & "後"
refusal = "欠けた文字（〓の所）を含む文字列は保存出来ません。 /  / 「前〓後」"
Set files = CreateObject("Scripting.FileSystemObject")

Function DataFileText(name)
  Dim file
  Set file = files.OpenTextFile(HolidayFilePath(name))
  DataFileText = file.ReadAll
  file.Close
End Function

Sub ExpectLine(name, start, what)
  Workbench.Assert InStr(vbCrLf & DataFileText(name), vbCrLf & start) > 0, what
End Sub

' The holiday calendar.
Sub AddTwoHolidays(calendar)
  calendar.Choose "SSTab1", "祝祭日"
  calendar.Fill "TUKI", "6"
  calendar.Fill "HI", "1"
  calendar.Choose "Combo1", "日付"
  calendar.Fill "Text1", "創業記念日"
  calendar.Click "Command1"
  calendar.Fill "TUKI", "6"
  calendar.Fill "HI", "2"
  calendar.Fill "Text1", half
  calendar.Click "Command1"
  Workbench.Expect calendar.Focus, "Text1", "the name is to be typed again"
  Workbench.Assert InStr(calendar.Items("List1"), "|0602") = 0, "the day is not listed"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  calendar.Click "閉じる"
End Sub

StartWithOwnOptions
Workbench.OnWindow "NetWork", "OpenCalendar"
Workbench.OnWindow "HolidayColor_SETTING", "AddTwoHolidays"
CreateObject("Tarvelo.Func").NetWork_form
Workbench.Expect Workbench.Messages, "エラー: " & refusal, "the calendar"
ExpectLine "祭日設定.ini", "0601      創業記念日" & vbCrLf, "the first holiday is saved"

' The phrase picker.
Sub RenameTwoWorks(picker)
  Workbench.Answer "データ変更", "OK", "鉄骨"
  picker.RightClickItem "TreeView1", "鉄骨工事"
  Workbench.Answer "データ変更", "OK", half
  picker.RightClickItem "TreeView1", "型枠工事"
  picker.Click "無記入"
End Sub

Application.ActiveSheet.Range("C12").Select
Workbench.OnWindow "TreeForm", "RenameTwoWorks"
CreateObject("Tarvelo.Func").mojiinput_to_Cell
CreateObject("Tarvelo.Func").MOJI_FORM_CLOSE
Workbench.Expect Workbench.Messages, "データ変更: 名称を変更します。|データ変更: 名称を変更します。|" & _
                                     "注意: " & refusal, "the picker"
ExpectLine "トリメア文字入力.txt", "駆体工事\鉄骨\鉄骨建方|", "the first rename is saved"
' The picker leaves a line it did not change as it was written.
ExpectLine "トリメア文字入力.txt", "駆体工事\型枠工事￥型枠建込｜", "the second work keeps its name"

' The layer dialog.
Sub AddTwoLayers(dialog)
  Workbench.Answer "画層追加", "OK", half
  dialog.Click "新規追加"
  Workbench.Answer "画層追加", "OK", "躯体"
  dialog.Click "新規追加"
  Workbench.Expect dialog.Items("ListLayer"), "画層1|画層2|画層3|画層4|画層5|躯体"
  dialog.Click "OK"
End Sub

Workbench.OnWindow "LayerForm", "AddTwoLayers"
CreateObject("Tarvelo.Func").Layer_Show
Workbench.Expect Workbench.Messages, "画層追加: 新規画層名を入力して下さい。|注意: " & refusal & _
                                     "|画層追加: 新規画層名を入力して下さい。", "the layer dialog"
ExpectLine "トリメア画層リスト.txt", "1,躯体" & vbCrLf, "the second layer is saved"

' Registering the line settings in use as a preset asks for a name again.
Workbench.Answer "ライン属性登録", "OK", half
Workbench.Answer "ライン属性登録", "OK", "前後"
CreateObject("Tarvelo.One_Click").SaveProperty
Workbench.Expect Workbench.Messages, "ライン属性登録: 登録名を入れて下さい。|注意: " & refusal & _
                                     "|ライン属性登録: 登録名を入れて下さい。", "preset registration"
Workbench.Expect Workbench.Window("ToolBarForm1").Text("Combo1"), "前後", "the preset is registered"
