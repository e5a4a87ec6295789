/*
 * Pulls in the Qt widget header beside an empty function.
 */
#include <QWidget>

void leak() {}
