#pragma once

// Heap allocations made by the whole test program so far (every operator new is counted).
long long HeapAllocations();
