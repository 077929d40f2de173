#pragma once // Fund: a folder the table does not name
