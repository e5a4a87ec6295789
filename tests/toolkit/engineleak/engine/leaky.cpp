/*
 * Pulls a form header into an engine source beside an empty function.
 */
#include "ui/frmDotrune.h"

void leak() {}
