' Fails with: sum: expected "3" but got "2"
On Error Resume Next
Workbench.Expect 1 + 1, 3, "sum"
