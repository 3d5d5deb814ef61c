#pragma once
#include <QString>

class QWidget;

// Frames created at run time get a unique name: their own name followed by
// one global counter shared by every frame template.
extern int FrameNameCounter;

// Appends the counter's current value to the frame's name, then advances it.
void NameFrame(QWidget* frame);
