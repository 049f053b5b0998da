#include "PropList/property_writer.h"

#include <vector>

#include "platform/forms/form_writer.h"

namespace proplist {

using namespace platform;

namespace {

TComponent& RootOf(const TPropertyList& list) {
  if (!list.Root()) throw Exception(u"The property list has no root to write references and events by");
  return *list.Root();
}

} // namespace

String WriteProperties(const TPropertyList& AList) {
  if (!AList.Instance()) return {};
  TComponent& root = RootOf(AList);
  // The lists above this one: their owner properties make the prefix, their instances are
  // the objects the tree is expanding around this one.
  std::vector<const TProperty*> owners;
  std::vector<const TObject*> enclosing;
  const TPropertyList* top = &AList;
  for (; top->Owner(); top = top->Owner()->Owner()) {
    owners.push_back(top->Owner());
    enclosing.push_back(top->Owner()->Instance());
  }
  String prefix;
  for (auto it = owners.rbegin(); it != owners.rend(); ++it) prefix += String((*it)->Name()) + u'.';
  auto* component = ObjectAs<TComponent>(top->Instance());
  std::vector<PPropInfo> path;
  for (auto it = owners.rbegin(); it != owners.rend() && component; ++it)
    if ((*it)->PropInfo()) path.push_back((*it)->PropInfo());
    else component = nullptr; // a custom property: no new component tells what it holds
  TWriteScope scope{prefix, 0, component ? StringView(component->Name()) : StringView(), enclosing};
  scope.Block = component;
  scope.Path = path;
  return platform::WriteProperties(*AList.Instance(), root, scope);
}

String WriteRootForm(const TPropertyList& AList) { return WriteForm(RootOf(AList)); }

} // namespace proplist
