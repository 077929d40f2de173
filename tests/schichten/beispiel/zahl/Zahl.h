#pragma once
// #include "rechner/Rechner.h" in a comment is no include
/* nor in a block comment:
#include "rechner/Rechner.h"
*/
#include "rechner/Rechner.h" // Fund: up within the core
