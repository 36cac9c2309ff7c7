/*
 * Turns the opening answers into display text: a negative version leaves its text empty, a
 * negative licence leaves it unset, and the model name is always filled.
 */
#include "status/interface_description.h"

#include "link/module_kinds.h"
#include "link/version_rules.h"
#include "status/opening_exchanges.h"

namespace velmar {

InterfaceDescription DescribeInterface(const OpeningAnswers& answers)
{
    InterfaceDescription description;
    if (answers.protocolVersion >= 0)
        description.protocolVersion = VersionText(answers.protocolVersion);
    description.interfaceModel = InterfaceModelName(answers.interfaceType);
    if (answers.systemVersion >= 0)
        description.interfaceVersion = VersionText(answers.systemVersion);
    if (answers.licence >= 0)
        description.licence = answers.licence;
    return description;
}

} // namespace velmar
