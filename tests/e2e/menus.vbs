' Runs every entry of the three context menus through the companion's macros.
Option Explicit
Workbench.Include "common/drawing.vbs"
Const Options = "設定値の変更"
Dim bar, sheet, history, position

Sub Choose(entry)
  Workbench.RightClickCell "J20"
  Workbench.ChooseMenu entry
End Sub

Sub ChooseOption(entry)
  Workbench.RightClickCell "J20"
  Workbench.ChooseMenu Options, entry
End Sub

Sub ChooseInOption(entry, item)
  Workbench.RightClickCell "J20"
  Workbench.ChooseMenu Options, entry, item
End Sub

Sub ChooseForLine(entry)
  Workbench.RightClickShape history.Cells(2, 1).Value
  Workbench.ChooseMenu entry
End Sub

Sub Accept(dialog)
  dialog.Click "OK"
End Sub

Sub CancelDialog(dialog)
  dialog.Click "CancelButton"
End Sub

Sub LeaveBlank(picker)
  picker.Click "無記入"
End Sub

Sub PickRange(box)
  Workbench.DragCells "B12", "H30"
  box.Click "OK"
End Sub

SetOption "BASE", "ToolX", 9000
StartQuietly
Set bar = Workbench.Window("ToolBarForm1")
Set sheet = Application.ActiveSheet
DrawLine 16, 2, 14, 14, 6
DrawLine 26, 2, 24, 24, 6
Set history = HistoryOf(sheet)

Choose "ラインの削除"
Workbench.Expect sheet.Shapes.Count, 1
Workbench.Expect sheet.Range("J20").Interior.ColorIndex, -4142, "a right click starts no line"
Choose "３点クリックライン引き"
Workbench.Assert Not CBool(bar.Value("Check1")), "three-click drawing is off"
Workbench.OnWindow "TreeForm", "LeaveBlank"
Choose "文字の入力"

For position = 1 To 4
  ChooseInOption 1, position
  If position > 2 Then Workbench.OnWindow "SinCurve_ZiZuZaGu", "Accept"
  ChooseInOption 2, position
  Workbench.Expect bar.Value("Combo2") & bar.Value("Combo3"), (position - 1) & (position - 1)
Next
ChooseInOption 3, 2
ChooseInOption 4, 2
Workbench.RightClickCell "J20"
Workbench.Expect Workbench.MenuEntries(Options, 3), "選択セルの列全体|✓選択セルより下のみ"
Workbench.Expect Workbench.MenuEntries(Options, 4), "有効|✓無効"
Workbench.Answer "色*", "キャンセル"
Workbench.ChooseMenu Options, 5
Workbench.Answer "垂直部の角度変更", "OK", "46"
Workbench.Answer "垂直部の角度変更", "OK", "0"
Workbench.Answer "垂直部の角度変更", "OK", "20"
ChooseOption 6
Workbench.Expect bar.Text("Text1") & "," & bar.Text("Text2"), "0,20"

Workbench.Answer "ライン属性登録", "OK", "メニューから"
Choose "現在のライン属性を保存"
Workbench.Answer "ライン属性登録", "OK", "キーから"
Workbench.Keys "^l"
Workbench.Expect bar.Text("Combo1"), "キーから"
Workbench.RightClickCell "J20"
Workbench.ChooseMenu 5, 1
Workbench.Expect bar.Value("Combo1") & "," & bar.Text("Text2"), "0,6"

Choose 7
Workbench.Assert CreateObject("Tarvelo.RGBASE").DClickPatternGet(), "double clicks toggle holidays"
Workbench.OnWindow "NetWork", "Accept"
Choose "設定シートの表示"
Choose "ヘルプの表示"
Choose "工程表ﾒﾆｭｰのみ表示"
Choose "EXCELﾒﾆｭｰのみ表示"
Choose "工程表･EXCELﾒﾆｭｰ表示"

Workbench.Answer "工程表シート名　変更", "OK", "本館"
Workbench.RightClickTab "Sheet1"
Workbench.ChooseMenu "この工程表のシート名を変更"
Workbench.Expect sheet.Name, "本館"

Workbench.OnWindow "Dialog1", "CancelDialog"
ChooseForLine "工程名称の編集・入力"
Workbench.OnWindow "LayerForm", "Accept"
ChooseForLine "ラインの画層変更"
Workbench.OnWindow "工程表範囲", "PickRange"
ChooseForLine "工程表範囲の設定"
Workbench.Expect history.Range("C1").Value, 30
ChooseForLine "単独再作図に切替"
Workbench.RightClickShape history.Cells(2, 1).Value
Workbench.ChooseMenu 4, "しない"
Workbench.Expect Workbench.MenuEntries(4), "す る|✓しない"
Workbench.ChooseMenu 4, 1
Workbench.ChooseMenu "ラインの再作図"
Workbench.Expect StoredOption("BASE", "ReDrawMSG"), history.Cells(2, 1).Value, "the marked line"

' Closing the last workbook gives the menus back, and the next one gets them again.
Application.ActiveWorkbook.Close False
Workbench.Assert Application.CommandBars("Cell").Controls(1).BuiltIn, "Excel's own menu"
Application.Workbooks.Add
Workbench.Expect Application.CommandBars("Cell").Controls(1).OnAction, "LatestLine"
Workbench.StopAddIn
Workbench.Assert Application.CommandBars("Cell").Controls(1).BuiltIn, "Excel's own menu at the end"
