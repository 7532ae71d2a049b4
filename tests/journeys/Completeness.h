// Does what the window shows hold what it promises? Looked at as painted: a panel drawn with
// nothing in it, a table whose value cells are all empty, a picture that shows neither itself nor
// its placeholder, a control lying over a text of the page.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QQuickWindow;

namespace Qorvalynx::Journeys {

struct CompletenessFinding
{
    enum class Kind { EmptyPanel, EmptyTable, MissingPicture, ControlOverText };
    Kind What = Kind::EmptyPanel;
    // The item at fault, by the object names along its chain ("DetailsTabView/EventHeader/…"),
    // ending in its own name or its type.
    QString Item;
    // The text a control lies over; the labels of an empty table.
    QString Text;
    // Where it is, in window coordinates.
    QRectF Where;

    QString Describe() const;
    bool operator==(const CompletenessFinding&) const = default;
};

// Checks what the window shows now. Texts and pictures count wherever they are painted over a
// panel (inside it or laid over it); a text of a list under a control counts wherever the list
// is scrolled (a person reads a list at rest).
QList<CompletenessFinding> CheckCompleteness(QQuickWindow* window);

// The findings that are faults on the tour's screen of that name: an area a screen is meant to
// leave empty, and the known faults being mended elsewhere, are excused by name.
QList<CompletenessFinding> UnexcusedFindings(const QList<CompletenessFinding>& findings, const QString& screen);

} // namespace Qorvalynx::Journeys
