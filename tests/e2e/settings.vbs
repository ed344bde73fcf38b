' A new user's first chart: set its dates, edit the holidays, build it and draw.
Workbench.Include "common/drawing.vbs"

Sub DismissTitle(title)
  title.Click "Check1"
End Sub

Sub SetDates(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Fill "Start_Date", "四月"
  form.Click "休日設定"
  Workbench.Expect Workbench.Messages, "入力エラー: 入力データが日付値になっていません。"
  Workbench.Expect form.Focus, "Start_Date"
  form.Fill "Start_Date", "２０２７／４／１"
  form.Fill "行数", "12"
  form.Keys "{ENTER}"
  Workbench.Answer "終了日指定", "OK", "2027/4/14"
  form.Click "終了日"
  Workbench.Expect form.Text("LASTDAY"), "終了日 2027/04/14  最終列 AC (残り 16355列)"
  Workbench.OnWindow "HolidayColor_SETTING", "AddHoliday"
  form.Click "休日設定"
End Sub

Sub AddHoliday(calendar)
  calendar.Choose "SSTab1", 2
  calendar.Fill "TUKI", "4"
  calendar.Fill "HI", "7"
  calendar.Fill "Text1", "創立記念日"
  calendar.Click "Command1"
  Workbench.OnWindow "NetWork", "BuildChart"
  calendar.Click "閉じる"
End Sub

Sub BuildChart(form)
  Workbench.Expect form.Text("列数"), "14"
  Workbench.Answer "シート名入力", "OK", "四月"
  form.Click "汎用工程表作成"
End Sub

Function IsFilled(address)
  IsFilled = Application.ActiveSheet.Range(address).Interior.ColorIndex <> -4142
End Function

Workbench.OnWindow "frm_Midasi", "DismissTitle"
Workbench.StartAddIn
firstStartNotice = Workbench.Messages

Workbench.OnWindow "NetWork", "SetDates"
Workbench.Window("ToolBarForm1").Click "Command4"
Workbench.Expect Application.ActiveSheet.Name, "四月"
Workbench.Assert Application.Interactive, "Excel takes input again"
Workbench.Assert IsFilled("N8") And Not IsFilled("L8"), "7 April is a holiday"

SetOption "BASE", "ListInput", 0
Workbench.Window("ToolBarForm1").Click "Check1"
Workbench.ClickCell "D10"
Workbench.ClickCell "H7"
Workbench.ClickCell "T10"
Set history = HistoryOf(Application.ActiveSheet)
Workbench.Expect history.Cells(2, 8).Value, 20, "the line's end column"
