#include "ui/frmDotrune.h"
