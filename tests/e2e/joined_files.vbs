' Data files that other tools put together: a piece of a UTF-8 file joined into an older version's
' file, mark and all, and a UTF-16 file that "copy a+b" left one byte too long. What the add-in
' writes into them reads back as it was meant.
Workbench.Include "common/drawing.vbs"

Dim folder, shown
folder = Workbench.DocumentsFolder & "\ソルネア保存データ"

' Choosing an item would click its tick.
Sub MoveSecondToTop(dialog)
  Workbench.Expect dialog.Items("ListLayer"), "画層1|ﾃｽﾄ|画層2|ﾚｲﾔｰ1"
  dialog.Click "ListLayer", 100, 8
  dialog.Keys "{DOWN}"
  dialog.StepUp "SB"
  dialog.Click "OK"
End Sub

Sub ReadLayers(dialog)
  shown = dialog.Items("ListLayer")
  dialog.Click "OK"
End Sub

' The list shows each day's date above its line. Closing the calendar brings the settings back.
Function Days(calendar)
  Dim item
  For Each item In Split(calendar.Items("List1"), "|")
    If Mid(item, 3, 1) <> "月" Then Days = Days & "|" & item
  Next
  Days = Mid(Days, 2)
End Function

Sub OpenCalendar(settings)
  settings.Choose "SSTab", 3
  settings.Click "Command1"
End Sub

Sub LeaveSettings(settings)
  settings.Click "Cancel"
End Sub

Sub AddDay(calendar)
  calendar.Choose "SSTab1", "祝祭日"
  Workbench.Expect Days(calendar), "0101      元旦|0211      建国記念の日|0429      昭和の日|" & _
      "0811      ﾜｲﾔｰ|1103      文化の日"
  calendar.Fill "TUKI", "12"
  calendar.Fill "HI", "29"
  calendar.Fill "Text1", "年末"
  calendar.Click "Command1"
  Workbench.OnWindow "NetWork", "LeaveSettings"
  calendar.Click "閉じる"
End Sub

Sub ReadDays(calendar)
  calendar.Choose "SSTab1", "祝祭日"
  shown = Days(calendar)
  Workbench.OnWindow "NetWork", "LeaveSettings"
  calendar.Click "閉じる"
End Sub

StartQuietly
Set commands = CreateObject("Tarvelo.Func")

' The layers 画層1, ﾃｽﾄ (the joined line), 画層2 and ﾚｲﾔｰ1; ﾃｽﾄ moves to the top.
layerFile = folder & "\トリメア画層リスト.txt"
Workbench.PutFile layerFile, "31 2C 89 E6 91 77 31 0D 0A EF BB BF 31 2C EF BE 83 EF BD BD EF BE 84 0D 0A" & _
                             "31 2C 89 E6 91 77 32 0D 0A 31 2C DA B2 D4 B0 31 0D 0A"
Workbench.OnWindow "LayerForm", "MoveSecondToTop"
commands.Layer_Show
Workbench.OnWindow "LayerForm", "ReadLayers"
commands.Layer_Show
Workbench.Expect shown, "ﾃｽﾄ|画層1|画層2|ﾚｲﾔｰ1", "the layers after the move"

' After the file's mark, a line that begins with a mark of its own and U+FEFF, which the dialog
' passes over as no layer. Saved, it keeps its marks and stays no layer.
joined = "EFBBBFEFBBBFEFBBBF312CE9B797E5A4960D0A312CE794BBE5B1A4310D0A"
Workbench.PutFile layerFile, joined
Workbench.OnWindow "LayerForm", "ReadLayers"
commands.Layer_Show
Workbench.Expect shown, "画層1", "the layers beside a line that is none"
Workbench.Expect Workbench.FileBytes(layerFile), joined, "the saved layers"
Workbench.OnWindow "LayerForm", "ReadLayers"
commands.Layer_Show
Workbench.Expect shown, "画層1", "the layers saved beside it"

' The public holidays 建国記念の日, 昭和の日, 元旦 (the joined line), ﾜｲﾔｰ and 文化の日; a day is
' added, and the calendar saves its days in order.
Workbench.PutFile folder & "\祭日設定.ini", _
    "30323131202020202020 8C9A8D918B4C944F82CC93FA 0D0A 30343239202020202020 8FBA986182CC93FA 0D0A" & _
    "EFBBBF 30313031202020202020 E58583E697A6 0D0A 30383131202020202020 DCB2D4B0 0D0A" & _
    "31313033202020202020 95B689BB82CC93FA 0D0A"
Workbench.OnWindow "NetWork", "OpenCalendar"
Workbench.OnWindow "HolidayColor_SETTING", "AddDay"
commands.NetWork_form
Workbench.OnWindow "NetWork", "OpenCalendar"
Workbench.OnWindow "HolidayColor_SETTING", "ReadDays"
commands.NetWork_form
Workbench.Expect shown, "0101      元旦|0211      建国記念の日|0429      昭和の日|0811      ﾜｲﾔｰ|" & _
    "1103      文化の日|1229      年末", "the holidays after the new one"

' The sample presets in Notepad's "Unicode", with one Ctrl+Z byte after them.
presetFile = folder & "\トリメアライン属性.txt"
Set files = CreateObject("Scripting.FileSystemObject")
Set file = files.OpenTextFile(presetFile)
presets = file.ReadAll
file.Close
Set file = files.CreateTextFile(presetFile, True, True)
file.Write presets
file.Close
Workbench.PutFile presetFile, Workbench.FileBytes(presetFile) & "1A"
Workbench.Answer "ライン属性登録", "OK", "ﾃｽﾄ登録"
CreateObject("Tarvelo.One_Click").SaveProperty
Workbench.Expect Workbench.Window("ToolBarForm1").Text("Combo1"), "ﾃｽﾄ登録", "the new preset"
written = Workbench.FileBytes(presetFile)
Workbench.Expect Len(written) Mod 4, 0, "whole code units"
Workbench.Expect Left(written, 4), "FFFE"
Set file = files.OpenTextFile(presetFile, 1, False, -1)
lines = Split(file.ReadAll, vbCrLf)
file.Close
Workbench.Expect UBound(lines), UBound(Split(presets, vbCrLf)) + 1, "one more line"
Workbench.Expect lines(UBound(lines)), "", "the last line's end"
fields = Split(lines(UBound(lines) - 1), ",")
Workbench.Expect fields(0), "ﾃｽﾄ登録", "the last line"
