' A call of the closing macros that fails as Excel closes, with two workbooks open: Excel gets its
' own menus back all the same, and the user is not shown a macro's run-time error, since nothing
' can be done about it then. Each call of a member is made to fail in turn, and then each call of
' any member.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/menus.vbs"
Dim excels, member, called, n, missed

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
