"""The keys under which the settings are stored: entry n is the key of setting n, so none may ever change."""

SETTING_COUNT = 443


def declare(catalog):
    catalog.property_list("xml/save.xml", [f"setting{number}" for number in range(SETTING_COUNT)])
