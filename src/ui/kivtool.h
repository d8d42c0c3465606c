// Questions to the desktop about its tools.
#pragma once

// 1 when the desktop's forces selection tool "ZedIvazi.exe" exists in the
// folder named by "EXEC", else 0 (also without "EXEC").
int Tool_Has_Forces_Selector();
