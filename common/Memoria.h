#pragma once

// Lists, searches and exports build hundreds of thousands of strings at a
// time. Keeps the memory they free for the next list instead of handing it
// back to the system and faulting it in again, which costs more than reading
// the archive. Call once at start.
void ImpostaMemoria();

// Hands the memory kept that way back to the system: called when a window
// that held a big list or grid has let it go.
void RestituisciMemoria();
