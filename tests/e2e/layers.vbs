' Draws with two presets, then moves a line to another layer, renames that layer and hides it.
Workbench.Include "common/drawing.vbs"

' Choosing an item would click its tick.
Sub HighlightLast(dialog)
  dialog.Click "ListLayer", 100, 8
  dialog.Keys "{END}"
End Sub

Sub ChooseNewLayer(dialog)
  Workbench.Expect dialog.Text("NowLayerTextBox"), "現在の画層は 『 画層1 』です。"
  Workbench.Answer "画層追加", "OK", "躯体"
  dialog.Click "新規追加"
  HighlightLast dialog
  dialog.Click "OK"
End Sub

Sub RenameAndHide(dialog)
  HighlightLast dialog
  dialog.StepUp "SB"
  Workbench.Answer "画層名変更", "OK", "01"
  dialog.Click "名前変更"
  Workbench.Expect dialog.Items("ListLayer"), "画層1|画層2|画層3|画層4|01|画層5"
  dialog.Click "SOL"
  Workbench.Expect dialog.Items("ListLayer"), "画層1|01"
  dialog.Choose "ListLayer", "01"
  dialog.Click "OK"
End Sub

Sub DrawWithPreset(index, row)
  CreateObject("Tarvelo.One_Click").LoadProperty index
  SetOption "BASE", "ListInput", 0
  SetOption "BASE", "ULine", 1
  DrawLine row, 2, row - 2, row, 7
End Sub

StartQuietly
DrawWithPreset 0, 6
DrawWithPreset 20, 12
Set history = HistoryOf(Application.ActiveSheet)
Set blackLine = Application.ActiveSheet.Shapes(history.Cells(2, 1).Value)
Set redLine = Application.ActiveSheet.Shapes(history.Cells(3, 1).Value)
Workbench.Expect Left(history.Cells(3, 9).Value, 3), "FF,", "the second preset's colour"

redLine.Select
Workbench.OnWindow "LayerForm", "ChooseNewLayer"
CreateObject("Tarvelo.Func").Change_Layer
Workbench.Assert redLine.Visible <> 0, "the new layer is shown"
Workbench.OnWindow "LayerForm", "RenameAndHide"
CreateObject("Tarvelo.Func").Layer_Show

Workbench.Expect history.Cells(3, 15).Value, "01"
Workbench.Assert blackLine.Visible <> 0 And redLine.Visible = 0, "only the red line is hidden"
