#pragma once

class QWidget;

namespace weathergen {

/// Makes each label of `form` the buddy of its field and gives every control a name and a
/// description for screen readers. Controls are found by their object names.
void DescribeControls(QWidget& form);

}  // namespace weathergen
