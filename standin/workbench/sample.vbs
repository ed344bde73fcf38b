' The schedule that scripts/run.sh shows: twelve weeks on the site of a small concrete building.
' The add-in builds the chart and draws every line and label. Nothing here uses the mouse.
Option Explicit
Workbench.Include "../../tests/e2e/common/drawing.vbs"

' Below the toolbar, which opens in the top left corner.
Const FirstRow = 11
Const FirstColumn = 2
Const RowsOfTrade = 4
Const Days = 84

Const Temporary = 0, Earth = 1, Rebar = 2, Formwork = 3, Concrete = 4
Const Services = 5, Exterior = 6, Interior = 7, Inspection = 8
Const Plain = 0, Doubled = 1, Wavy = 2

Dim trades, sheet
trades = Array("仮設工事", "土工事", "鉄筋工事", "型枠工事", "ｺﾝｸﾘｰﾄ", "設備工事", "外装工事", _
               "内装工事", "検査")

Sub PushCreate(form)
  Workbench.OnWindow "シート名入力", "PushOk"
  form.Push "汎用工程表作成"
End Sub

Sub PushOk(form)
  form.Push "OK"
End Sub

Sub ShadeHolidays(kind, color)
  SetOption "BASE", "H" & kind & "P", 1
  SetOption "BASE", "H" & kind & "CI", color
End Sub

Sub BuildChart()
  ShadeHolidays "Sat", RGB(224, 237, 252)
  ShadeHolidays "Sun", RGB(253, 228, 228)
  ShadeHolidays "Nat", RGB(253, 228, 228)
  ShadeHolidays "Spe", RGB(229, 244, 220)
  SetOptions "BASE", Array("Page", 3, "StartRow", FirstRow, "StartColumn", FirstColumn, _
      "StartDate", "2027/04/19", "Division", 1, "CreatSheetColumnCount", Days, _
      "CreatSheetColumnWidth", 1.5, "CreatRowHeight", 14.25, _
      "CreatRowCount", RowsOfTrade * (UBound(trades) + 1))
  Workbench.OnWindow "NetWork", "PushCreate"
  CreateObject("Tarvelo.Func").NetWork_form
  Set sheet = Application.ActiveSheet
  sheet.Name = "全体工程表"
End Sub

' A trade's lines run along the bottom of this row.
Function RowOf(trade)
  RowOf = FirstRow + RowsOfTrade * trade + 2
End Function

Function ChartRows(first, last)
  Set ChartRows = sheet.Range(sheet.Cells(first, 1), sheet.Cells(last, FirstColumn + Days - 1))
End Function

' What a planner would do by hand: a title, the trades, and a quieter grid.
Sub FinishChart()
  Const xlEdgeLeft = 7, xlEdgeTop = 8, xlInsideHorizontal = 12, xlContinuous = 1, xlNone = -4142
  Dim trade, column, cells
  With sheet.Range("AK3:CG4")
    .Merge
    .Font.Size = 16
    .Font.Bold = True
  End With
  sheet.Range("AK3").Value = "さくら町診療所新築工事　躯体工程表"
  sheet.Range("AK6").Value = "ＲＣ造２階建　　赤線はクリティカルパス、点線の区間は休日"
  ChartRows(FirstRow - 2, FirstRow - 1).Font.Size = 9
  For trade = 0 To UBound(trades)
    sheet.Cells(RowOf(trade), 1).Value = trades(trade)
    With ChartRows(RowOf(trade) - 2, RowOf(trade) + 1)
      .Borders(xlInsideHorizontal).LineStyle = xlNone
      .Borders(xlEdgeTop).LineStyle = xlContinuous
    End With
  Next
  For column = FirstColumn + 1 To FirstColumn + Days - 1
    If sheet.Cells(FirstRow - 2, column).Text <> "1" Then
      Set cells = sheet.Range(sheet.Cells(FirstRow, column), sheet.Cells(RowOf(Inspection) + 1, column))
      cells.Borders(xlEdgeLeft).LineStyle = xlNone
    End If
  Next
End Sub

Sub UsePen(color, weight, kind)
  SetOption "BASE", "ColorIndex", Hex(color)
  SetOptions "LINE", Array("LineWeight", weight, "LineNumLine", kind)
  SetOption "JOINT", "Arrow", -(kind = Plain)
End Sub

' From one trade's level, along its own, to a third's. Days count from 0.
Sub Work(name, fromTrade, fromDay, trade, toTrade, toDay)
  Dim history, row
  EnterLine RowOf(fromTrade), FirstColumn + fromDay, RowOf(trade), RowOf(toTrade), FirstColumn + toDay
  Set history = HistoryOf(sheet)
  row = history.UsedRange.Rows.Count
  ' The dialog offers what stands in the line's cell, and makes a label of it.
  sheet.Cells(history.Cells(row, 2).Value, history.Cells(row, 3).Value).Value = name
  sheet.Shapes.Item(history.Cells(row, 1).Value).Select
  Workbench.OnWindow "Dialog1", "PushOk"
  CreateObject("Tarvelo.Func").KouteiMeishoTEIGI
End Sub

Sub DrawSideWork()
  UsePen RGB(48, 48, 48), 1.25, Plain
  Work "仮設事務所・電気・水道", Temporary, 4, Temporary, Temporary, 18
  Work "外部足場組立", Earth, 42, Temporary, Temporary, 50
  Work "足場せり上げ", Temporary, 50, Temporary, Temporary, 63
  Work "型枠加工", Formwork, 18, Formwork, Rebar, 26
  Work "１Ｆ軽鉄下地", Concrete, 65, Interior, Interior, 74
  Work "ボード張り", Interior, 74, Interior, Interior, 81

  UsePen RGB(0, 90, 190), 1.25, Plain
  Work "基礎スリーブ", Services, 21, Services, Formwork, 31
  Work "埋設配管", Concrete, 35, Services, Services, 43
  Work "１Ｆ打込配管", Services, 43, Services, Formwork, 53
  Work "２Ｆ配管", Concrete, 57, Services, Services, 63

  UsePen RGB(0, 125, 70), 3, Doubled
  Work "施工図作成・承認", Exterior, 7, Exterior, Exterior, 30
  Work "サッシ工場製作", Exterior, 30, Exterior, Concrete, 65

  UsePen RGB(130, 60, 170), 1.25, Wavy
  Work "養生", Concrete, 57, Concrete, Concrete, 65

  UsePen RGB(220, 120, 0), 1.25, Plain
  Work "杭芯確認", Inspection, 7, Inspection, Inspection, 12
  Work "配筋検査", Inspection, 25, Inspection, Inspection, 30
  Work "中間検査", Inspection, 58, Inspection, Inspection, 63
End Sub

Sub DrawCriticalPath()
  UsePen RGB(214, 30, 30), 2.25, Plain
  Work "仮囲い", Temporary, 0, Temporary, Temporary, 4
  Work "杭打設", Temporary, 4, Earth, Earth, 9
  Work "根切・砕石・捨コン", Earth, 9, Earth, Earth, 21
  Work "基礎配筋", Earth, 21, Rebar, Rebar, 26
  Work "基礎型枠", Rebar, 26, Formwork, Formwork, 31
  Work "打設", Formwork, 31, Concrete, Concrete, 35
  Work "埋戻し・土間", Concrete, 35, Earth, Earth, 42
  Work "１Ｆ配筋", Earth, 42, Rebar, Rebar, 47
  Work "１Ｆ型枠", Rebar, 47, Formwork, Formwork, 53
  Work "打設", Formwork, 53, Concrete, Concrete, 57
  Work "２Ｆ配筋", Concrete, 57, Rebar, Rebar, 63
  Work "２Ｆ型枠", Rebar, 63, Formwork, Formwork, 70
  Work "打設", Formwork, 70, Concrete, Concrete, 74
  Work "屋上防水", Concrete, 74, Exterior, Exterior, 81
End Sub

SetOptions "BASE", Array("ULine", 0, "ListInput", 0)
StartWithOwnOptions
BuildChart
FinishChart
SetOptions "BASE", Array("ForwardBackward", 1, "MOJI_FONT_SIZE", 9, "TBOX_Offset_Value", 6)
SetOptions "LINE", Array("WAKU_UMU", 0, "Kakudo", 3, "FinishKakudo", 3, "CornerSize", 6, "SinCurve_Height", 3)
SetOptions "JOINT", Array("JointSize", 8, "JointWeight", 1.25)
DrawSideWork
DrawCriticalPath
sheet.Range("A1").Select
