"""Country to server rows (CountryServerConnectionTable).

Keyed by ISO 3166 country code; "Default" serves every other country.
"""

COUNTRY_SERVERS = [
    ("KR", 1),
    ("JP", 1),
    ("CN", 1),
    ("US", 2),
    ("BR", 2),
    ("DE", 3),
    ("FR", 3),
    ("Default", 2),
]
