#pragma once
// Helpers for the screen tests: the shared set-up (a settings file of its
// own for each test function), and input sent the way the toolkit sends it.

#include "state/GameState.h"
#include "support/ScreenTestCase.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

// A pointer move over the widget, with no button held.
inline void sendMouseMove(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A click on an option button's indicator, inside its click area whatever
// the caption's width.
inline void clickOption(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Text as an input method delivers it: one commit string.
inline void commitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}
