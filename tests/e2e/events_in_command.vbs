' Excel's events that come while a command runs: with the last workbook closed, a chart built from
' the settings form opens a new workbook inside that command. The menus come back all the same, and
' the settings read meanwhile are the stored ones.
Option Explicit
Workbench.Include "common/drawing.vbs"
Dim bar, sheet, history, entries, entry, asked

Sub BuildChart(settings)
  asked = CreateObject("Tarvelo.RGBASE").U_LineGet() & "," & _
          CreateObject("Tarvelo.RGBASE").ZokuseiIndexGet()
  settings.Choose "SSTab", "ｼｰﾄ作成"
  settings.Fill "Start_Date", "2026/4/1"
  settings.Fill "列数", "30"
  settings.Fill "行数", "24"
  Workbench.Answer "シート名入力", "OK", "本館"
  settings.Click "汎用工程表作成"
End Sub

Function Has(list, caption)
  Has = InStr("|" & list & "|", "|" & caption) > 0
End Function

SetOption "BASE", "ListInput", 0
StartWithOwnOptions
Set bar = Workbench.Window("ToolBarForm1")

' Closing the last workbook gives Excel its menus back, and leaves the mini toolbar in the place of
' the toolbar.
Application.ActiveWorkbook.Close False
Workbench.Expect Application.Workbooks.Count, 0
Workbench.Assert Application.CommandBars("Cell").Controls(1).BuiltIn, "Excel's own cell menu"
Workbench.Expect Workbench.HasWindow("ToolBarForm_mini"), True

' The toolbar comes back, and opens the settings form.
Workbench.Window("ToolBarForm_mini").DoubleClick "Image1"
Workbench.Expect Workbench.HasWindow("ToolBarForm1"), True
SetOption "BASE", "ULine", -1
SetOption "BASE", "ZokuseiIndex", 42
Workbench.OnWindow "NetWork", "BuildChart"
bar.Click "Command4"

Set sheet = Application.ActiveSheet
Workbench.Expect sheet.Name, "本館"
Workbench.Expect asked, "True,42", "the settings read while the settings form is open"
Workbench.Assert InStr(Workbench.Messages, "エラー") = 0, "nothing failed"

' Every menu is the add-in's again: the cell menu, the sheet tab's and a new line's.
Workbench.Expect Application.CommandBars("Cell").Controls(1).OnAction, "LatestLine"
Workbench.RightClickTab sheet.Name
Workbench.Assert Has(Workbench.MenuEntries(), "この工程表のシート名を変更"), "the tab menu renames the chart"
sheet.Range("F20:K20").Select
CreateObject("Tarvelo.MouseClick_RightClick").RightClick_Draw
Set history = HistoryOf(sheet)
Workbench.RightClickShape history.Cells(2, 1).Value
entries = Workbench.MenuEntries()
For Each entry In Array("ラインの再作図", "工程名称の編集・入力", "ラインの画層変更", "工程表範囲の設定")
  Workbench.Assert Has(entries, entry), "the shape menu has " & entry
Next
