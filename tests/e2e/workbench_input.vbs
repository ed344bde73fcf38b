' The stand-in is the running spreadsheet, and a script can play its user.
Option Explicit
Dim sheet, each_sheet, names, shape, answer, drag, cells, failure
Set sheet = Application.ActiveSheet

' Automation
Workbench.Expect TypeName(sheet.Range("A1")), "Range"
sheet.Cells(2, 2) = "既定"
Workbench.Expect sheet.Range("B2") & "", "既定", "default member"
Application.Worksheets.Add.Name = "工程表"
For Each each_sheet In Application.Worksheets
  names = names & each_sheet.Name & ";"
Next
Workbench.Expect names, "工程表;Sheet1;"

' The sheet
Workbench.ClickTab "Sheet1"
Workbench.Assert Application.ActiveSheet Is sheet, "the clicked tab's sheet is active"
Workbench.DragCells "D6", "B3"
Workbench.Expect Application.Selection.Address & Application.ActiveCell.Address, "$B$3:$D$6$D$6"
' Cells that do not show together: the drag scrolls and keeps its start.
For Each drag In Array("C5 Z40 $C$5:$Z$40", "Z40 C5 $C$5:$Z$40", "B2 D60 $B$2:$D$60", "E60 A3 $A$3:$E$60")
  cells = Split(drag, " ")
  Workbench.DragCells cells(0), cells(1)
  Workbench.Expect Application.Selection.Address & " " & Application.ActiveCell.Address, _
                   cells(2) & " " & sheet.Range(cells(0)).Address, "from " & cells(0) & " to " & cells(1)
Next
Workbench.ClickCell "BA300"
Workbench.Keys "{ENTER}{RIGHT}"
Workbench.Expect Application.Selection.Address, "$BB$301"
Application.Interactive = False
Workbench.ClickCell "A1"
Application.Interactive = True
Workbench.Expect Application.Selection.Address, "$BB$301", "while not interactive"

' Failures: the n-th call from now, or of one member
Workbench.FailCall 2
On Error Resume Next
names = sheet.Name & sheet.Name
failure = Err.Number & " " & Err.Description
On Error GoTo 0
Workbench.Expect failure, "1004 Worksheet.Name was made to fail."
Workbench.FailCall 2, "Range.Value"
sheet.Range("A1").Formula = "1"
names = sheet.Range("A1").Value
Workbench.Assert Workbench.FailurePending, "the failure waits for its second call"
Workbench.FailCall 0
names = sheet.Range("A1").Value
Workbench.Assert Not Workbench.FailurePending, "cancelled"

' Menus
With Application.CommandBars("Shapes").Controls.Add(4, , , 1)
  .AddItem "実線"
  .AddItem "点線"
End With
Set shape = sheet.Shapes.AddLine(100, 100, 200, 150)
Workbench.RightClickShape shape.Name
Workbench.Expect Application.Selection.Name, shape.Name
Workbench.ChooseMenu 1, "点線"
Workbench.RightClickShape shape.Name
Workbench.Expect Workbench.MenuEntries(1), "実線|✓点線"
Workbench.RightClickCell "A1"
Workbench.Expect Workbench.OpenMenu, "Cell"

' Boxes, one after the other and one inside the other
Workbench.Answer "名前", "OK", "基礎工事 A"
Workbench.Answer "名前", "キャンセル"
Workbench.Expect Application.InputBox("工程の名前", "名前"), "基礎工事 A"
Workbench.Expect Application.InputBox("もう一度", "名前"), False

Sub PickCells(box)
  Workbench.Answer "確認", "いいえ"
  answer = MsgBox("選びますか？", vbYesNo, "確認")
  MsgBox "一行目" & vbCrLf & "二行目", vbOKOnly, "通知"
  Workbench.DragCells "B2", "C4"
  box.Keys "{ENTER}"
End Sub
Workbench.OnWindow "範囲", "PickCells"
Workbench.Expect Application.InputBox("セル", "範囲", , , , , , 8).Address, "$B$2:$C$4"
Workbench.Expect answer, vbNo
Workbench.Expect Workbench.Messages, "名前: 工程の名前|名前: もう一度|確認: 選びますか？|通知: 一行目 / 二行目"

' Files, named by a Windows path, by a Linux path or by one relative to the current folder
Dim fileSystem, linuxFolder, path
Set fileSystem = CreateObject("Scripting.FileSystemObject")
linuxFolder = Replace(Mid(Workbench.DocumentsFolder, 3), "\", "/")
For Each path In Array(Workbench.DocumentsFolder & "\windows\a.txt", linuxFolder & "/linux/b.txt", _
                       linuxFolder & "/c.txt", "relative_d.txt", "relative/e.txt")
  Workbench.PutFile path, "E5 B7 A5 0D 0A"
  Workbench.Expect Workbench.FileBytes(path), "E5B7A50D0A", path
  Workbench.Assert fileSystem.FileExists(path), path & " is a file"
Next
fileSystem.DeleteFile "relative_d.txt"
fileSystem.DeleteFolder "relative"
