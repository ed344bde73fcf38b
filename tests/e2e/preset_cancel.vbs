' Own line settings in use: deleting a preset on the settings form and leaving it with Cancel keeps
' them, and the next line is drawn with them.
Workbench.Include "common/drawing.vbs"

Sub DeleteThenCancel(form)
  form.Choose "SSTab", "ライン属性編集"
  form.Choose "ListBox2", 20
  Workbench.Answer "やり直しは出来ません", "はい*"
  form.Click "属性削除"
  Workbench.Expect StoredOption("LINE", "LineWeight"), "3", "the next preset is applied"
  form.Click "Cancel"
End Sub

StartQuietly
Set bar = Workbench.Window("ToolBarForm1")
bar.Fill "Text4", "4.5"
bar.Keys "{ENTER}"
Workbench.Expect bar.Text("Combo1"), "任意"
' The notice of the sample presets
sampleNotice = Workbench.Messages

Workbench.OnWindow "NetWork", "DeleteThenCancel"
CreateObject("Tarvelo.Func").NetWork_form

Workbench.Expect StoredOption("LINE", "LineWeight") & " " & StoredOption("BASE", "ListInput"), "4.5 0"
Workbench.Expect bar.Text("Combo1") & " " & bar.Text("Text4"), "任意 4.5", "the toolbar"
' Text input would ask for the line's name here.
DrawLine 6, 2, 4, 6, 7
attributes = Split(HistoryOf(Application.ActiveSheet).Cells(2, 9).Value, ",")
Workbench.Expect attributes(8), "4.5", "the line's weight"
Workbench.Expect Workbench.Messages, "やり直しは出来ません: 属性名「 赤　◎＝◎　 文字 」を削除しても良いですか？"
