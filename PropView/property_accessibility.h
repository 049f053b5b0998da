#pragma once
// What assistive tools see of a tree over a TPropertyModel: each cell's text, the emphasis
// (changed, read-only) and tooltip as its description, check boxes as checkable, and value
// cells with editable text and an action that edits them.

class QAccessibleInterface;
class QObject;
class QString;

namespace propview {

// The accessible interface of a QTreeView whose model is a TPropertyModel, directly or through
// proxy models; null for any other object. A factory for QAccessible::installFactory; the
// interface is made at the view's first query, so set the model before that (a change of the
// accessible name already queries).
QAccessibleInterface* PropertyTreeAccessible(const QString& AClassName, QObject* AObject);

} // namespace propview
