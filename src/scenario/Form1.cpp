#include "scenario/Form1.h"

#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"

Form1::Form1(QWidget* parent)
    : QDialog(parent)
{
}

Form1::~Form1() = default;

stage::LineContext Form1::currentLine() const { return {}; }
int16_t Form1::RunScriptLine(const QString&) { return 0; }
void Form1::OpenChapter(int16_t) {}
void Form1::AdvanceScript() {}
void Form1::setMessageBoxHook(MessageBoxHook) {}
void Form1::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void Form1::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }
void Form1::keyPressEvent(QKeyEvent*) {}
