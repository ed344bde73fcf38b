' A call of the closing macros that fails as Excel closes, with two workbooks open: Excel gets its
' own menus back all the same, and the user is not shown a macro's run-time error, since nothing
' can be done about it then. Each call of a member is made to fail in turn, and then each call of
' any member. Then the same failures as a workbook closes while Excel stays open.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/menus.vbs"
Dim excels, member, called, n, missed, book, choice, choices

excels = MenusNow()
StartWithOwnOptions
Application.Workbooks.Add
Workbench.Expect OursInMenus(), AllThere

For Each member In Array("Application.OnKey", "Application.Workbooks", "Workbooks.Count", "")
  called = member
  If member = "" Then called = "any member"
  n = 0
  Do
    n = n + 1
    Workbench.FailCall n, member
    Workbench.StopAddIn
    missed = Workbench.FailurePending
    Workbench.FailCall 0
    Workbench.Expect MenusNow(), excels, _
                     "once Excel has closed with call " & n & " of " & called & " failing"
    Workbench.Expect Workbench.Messages, "", "what is said as Excel closes"
    ' The user opens Excel again.
    Application.Run "Ordelix_Start"
    Workbench.Expect OursInMenus(), AllThere, "after a new start"
  Loop Until missed
  Workbench.Assert n > 1, called & " is called as Excel closes"
Next

' The last workbook closes while Excel stays open, with a call failing meanwhile. The user goes on
' with a new workbook, and has the add-in's menus again.
Application.ActiveWorkbook.Close False
For Each member In Array("Application.Workbooks", "Workbooks.Count", "")
  called = member
  n = 0
  ' The first call of all is the closing itself.
  If member = "" Then called = "any member": n = 1
  Do
    n = n + 1
    Set book = Application.ActiveWorkbook
    Workbench.FailCall n, member
    book.Close False
    missed = Workbench.FailurePending
    Workbench.FailCall 0
    Workbench.Expect Application.Workbooks.Count, 0
    Application.Workbooks.Add
    Workbench.Expect OursInMenus(), AllThere, _
                     "in a new workbook once the last one has closed with call " & n & " of " & _
                     called & " failing"
    Workbench.Expect Workbench.Messages, "", "what is said as the last workbook closes"
  Loop Until missed
Next

' Another workbook closes meanwhile: the menus stay as they are, and the next event does not build
' them anew, which would set the redraw back to working days.
Function WorkDaysChoice()
  Set choices = Application.CommandBars("Shapes").Controls(4).Controls
  WorkDaysChoice = choices.Item(1).FaceId & " " & choices.Item(2).FaceId
End Function

CreateObject("Tarvelo.Toolbar_Style").JitudouNO
Application.Workbooks.Add
choice = WorkDaysChoice()
For Each member In Array("Application.Workbooks", "Workbooks.Count")
  n = 0
  Do
    n = n + 1
    Workbench.FailCall n, member
    Application.ActiveWorkbook.Close False
    missed = Workbench.FailurePending
    Workbench.FailCall 0
    Application.Workbooks.Add
    Workbench.Expect WorkDaysChoice(), choice, _
                     "once another workbook has closed with call " & n & " of " & member & " failing"
    Workbench.Expect Workbench.Messages, "", "what is said as another workbook closes"
  Loop Until missed
Next
