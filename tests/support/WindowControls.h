#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <string>

// A window's control found as the director finds it: by its name, which every
// control carries. A control that is not there ends the test with its name
// (the test framework reports the exception), where a null pointer would end
// the whole run. Steps that run in a dialog's event loop catch it themselves:
// Qt lets no exception pass.
template <typename T = QWidget>
T* Control(const QObject* window, const QString& name)
{
    if (T* found = window->findChild<T*>(name))
        return found;
    throw std::runtime_error(std::string("no ") + T::staticMetaObject.className() + " named \"" + name.toStdString()
                             + "\" on " + window->objectName().toStdString());
}

template <typename T = QWidget>
T* Control(const QObject* window, const char* name)
{
    return Control<T>(window, QString::fromLatin1(name));
}

// The timer's interval runs out once, now: what it drives runs as at its own
// timeout, without the test waiting for it.
inline void TimeOut(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

// The tournament window's panels that its screens other than the players
// screen show, one at a time, where the players grid stands.
inline QList<QWidget*> ScreenPanels(const QObject* window)
{
    QList<QWidget*> panels;
    for (const char* name :
         {"frameSummary", "frameSummary2", "gridPayouts", "gridAwards", "gridKills", "gridChipCount", "gridTables",
          "txtManagerReport", "rtbRules", "rtbCustomMessage", "frameBuyin", "imgCustomPicture"})
        panels << Control(window, name);
    return panels;
}
