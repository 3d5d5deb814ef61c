/*
 * Gives each frame passed in a distinct numeric suffix from one shared counter.
 */
#include "FrameNames.h"

#include <QWidget>

int FrameNameCounter = 0;

void NameFrame(QWidget* frame)
{
    frame->setObjectName(frame->objectName() + QString::number(FrameNameCounter++));
}
