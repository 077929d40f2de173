#pragma once
#include <QString> // Fund: Qt in a folder of the core alone
#include <vector>
