#pragma once
// Helpers for the screen tests: the shared set-up (a settings file of its
// own for each test function), and input sent the way the toolkit sends it.

#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/ItemPicture.h"
#include "state/GameState.h"
#include "support/ScreenTestCase.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPushButton>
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

// Whether each chapter button stands in the select (shown or to be shown
// with it), in index order.
inline QList<bool> chapterButtonsShown(const Form4& chapters)
{
    QList<bool> result;
    for (QPushButton* button : chapters.Command1)
        result << button->isVisibleTo(&chapters);
    return result;
}

// Index-0 visibility of new game, continue, end, version, profiles.
inline QList<bool> titleItemsShown(const Form0& title)
{
    return {title.pic_new[0]->isVisibleTo(&title), title.pic_load[0]->isVisibleTo(&title),
            title.pic_end[0]->isVisibleTo(&title), title.pic_info[0]->isVisibleTo(&title),
            title.pic_aboutnn[0]->isVisibleTo(&title)};
}
