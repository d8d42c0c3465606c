// The exchange actions of the welded connection module's input page: the
// buttons "Daten importieren" and "Daten exportieren" take over the
// program's own exchange file or export the module data of the connection.
#pragma once

// Runs the import when it was asked for, then the export; clears both
// requests. The result of the last action run (the import's 0 imported, 1
// not; the export's 0), 0 when none ran.
[[nodiscard]] int Wconn_Mask_Exchange_Action(void);
