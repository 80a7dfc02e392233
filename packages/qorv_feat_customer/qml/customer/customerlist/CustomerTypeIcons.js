.pragma library
// The icon of a customer type (1 a person, 2 a group of people, 3 a person with a plus), any other
// value a double tick; the filter column picks by row in the same way.
function forType(type) {
    switch (type) {
    case 1: return "icons/person.svg"
    case 2: return "icons/groups.svg"
    case 3: return "icons/person_add.svg"
    default: return "icons/done_all.svg"
    }
}
