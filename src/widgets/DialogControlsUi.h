#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

// A dialog's controls carry numbered object names ("combo1031", "edit1005",
// "button2"): the kind of control, then its number. Each dialog lists its
// numbers once, as an enum class of its header; these helpers turn an enum
// value into that name, so the dialog and its tests can't drift apart.

// The name's first part for a control class.
template <class W> constexpr const char *ControlPrefix()
{
    if constexpr (std::is_base_of_v<QCheckBox, W>) {
        return "check";
    } else if constexpr (std::is_base_of_v<QRadioButton, W>) {
        return "radio";
    } else if constexpr (std::is_base_of_v<QPushButton, W>) {
        return "button";
    } else if constexpr (std::is_base_of_v<QComboBox, W>) {
        return "combo";
    } else if constexpr (std::is_base_of_v<QLineEdit, W> || std::is_base_of_v<QPlainTextEdit, W>) {
        return "edit";
    } else if constexpr (std::is_base_of_v<QListWidget, W>) {
        return "list";
    } else {
        static_assert(!std::is_same_v<W, W>, "no control name for this widget class");
        return "";
    }
}

QString ControlName(const char *prefix, int number);

template <class W, class Control> QString ControlName(Control id)
{
    static_assert(std::is_enum_v<Control>, "controls are named by their dialog's enum");
    return ControlName(ControlPrefix<W>(), static_cast<int>(id));
}

// Gives an existing control (a button box's button, say) its name.
template <class Control, class W> W *NameControl(W *widget, Control id)
{
    widget->setObjectName(ControlName<W>(id));
    return widget;
}

// Makes a control of class W, named for id; args go to W's constructor.
template <class W, class Control, class... Args> W *MakeControl(Control id, Args &&...args)
{
    return NameControl(new W(std::forward<Args>(args)...), id);
}

// The dialog's control id of class W; null when it has none.
template <class W, class Control> W *FindControl(const QObject &dialog, Control id)
{
    return dialog.findChild<W *>(ControlName<W>(id));
}
template <class W, class Control> W *FindControl(const QObject *dialog, Control id)
{
    return dialog ? FindControl<W>(*dialog, id) : nullptr;
}
