' Marking a line for redraw saves the changed book first, and leaves Excel's alerts as they were.
Option Explicit
Workbench.Include "common/drawing.vbs"

Dim book, sheet, history, func, alerts, savedAt

Function LastSaveTime()
  LastSaveTime = book.BuiltinDocumentProperties("Last Save Time").Value
End Function

Sub MarkTheLine()
  sheet.Shapes(history.Cells(2, 1).Value).Select
  func.AI_SAISAKUZU
End Sub

Set book = Application.ActiveWorkbook
Set sheet = Application.ActiveSheet
Set func = CreateObject("Tarvelo.Func")
StartQuietly
DrawLine 5, 3, 5, 5, 8
Set history = HistoryOf(sheet)
book.Save
Workbench.Assert book.Path <> "", "the book has been saved"

For Each alerts In Array(True, False)
  savedAt = LastSaveTime()
  ' The time of a save counts whole seconds.
  Workbench.Wait 1100
  sheet.Range("B2").Value = "基礎工事"
  Workbench.Assert Not book.Saved, "a change is not saved yet"
  Application.DisplayAlerts = alerts
  MarkTheLine
  Workbench.Assert LastSaveTime() > savedAt, "saved for safety, with alerts " & alerts
  Workbench.Expect Application.DisplayAlerts, alerts, "alerts"
  Workbench.Expect StoredOption("BASE", "ReDrawMSG"), history.Cells(2, 1).Value, "the mark"
Next
Application.DisplayAlerts = True

DrawLine 5, 3, 5, 5, 10
Workbench.Expect history.UsedRange.Rows.Count, 2, "the line is replaced"
Workbench.Expect history.Cells(2, 8).Value, 10, "the new end column"
Workbench.Expect Workbench.Messages, ""
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
