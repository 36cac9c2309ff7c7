#pragma once

// CPU seconds this process has used so far (user + system), and its peak resident
// memory in megabytes.
double ProcessCpuSeconds();
double PeakResidentMegabytes();
