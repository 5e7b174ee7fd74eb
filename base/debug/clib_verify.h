// The module's one assertion: callers test their own precondition and, when it fails, report
// it here with the condition as source text, then take their own failure path. The report
// writes a trace line to the debugger output and shows a box; it never ends the program.
#pragma once

// Shows "FILE:%s LINE:%d EXCEPTION: %s" under "CLIBVERIFY"; returns the box's result.
int ClibVerify(const char* lpszFile, int nLine, const char* lpszCondition);

// The same box text forms under "ASSERT" and "FIX_ME", without a trace line.
int ShowAssertBox(const char* lpszFile, int nLine, const char* lpszCondition);
int ShowFixMeBox(const char* lpszFile, int nLine, const char* lpszNote);
