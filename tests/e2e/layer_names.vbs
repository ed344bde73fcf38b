' Lines on two layers; the layer dialog refuses a new name or a rename that it lists already, and
' each line stays on its own layer.
Workbench.Include "common/drawing.vbs"

Const refusal = "重複エラー: 画層名『 画層2 』は既に定義されています"

' Choosing an item would click its tick.
Sub HighlightThird(dialog)
  dialog.Click "ListLayer", 100, 8
  dialog.Keys "{DOWN}{DOWN}"
End Sub

Sub RenameAndAdd(dialog)
  HighlightThird dialog
  Workbench.Answer "画層名変更", "OK", "画層2"
  dialog.Click "名前変更"
  Workbench.Answer "画層追加", "OK", "画層2"
  dialog.Click "新規追加"
  Workbench.Expect dialog.Items("ListLayer"), "画層1|画層2|画層3|画層4|画層5"
  Workbench.Expect dialog.Text("ListLayer"), "画層3", "the highlight stays"
  dialog.Click "OK"
End Sub

StartQuietly
Set bar = Workbench.Window("ToolBarForm1")
bar.Choose "Combo5", "画層2"
DrawLine 6, 2, 4, 6, 7
bar.Choose "Combo5", "画層3"
DrawLine 12, 2, 10, 12, 7
Set history = HistoryOf(Application.ActiveSheet)
Workbench.Expect history.Cells(2, 15).Value & "|" & history.Cells(3, 15).Value, "画層2|画層3"
' The notice of the sample presets
sampleNotice = Workbench.Messages

Workbench.OnWindow "LayerForm", "RenameAndAdd"
CreateObject("Tarvelo.Func").Layer_Show

Workbench.Expect Workbench.Messages, "画層名変更: 新しい画層名を入力して下さい。|" & refusal & _
                                     "|画層追加: 新規画層名を入力して下さい。|" & refusal
Workbench.Expect history.Cells(2, 15).Value & "|" & history.Cells(3, 15).Value, "画層2|画層3"
