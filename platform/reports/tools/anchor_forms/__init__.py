"""The builders of the anchor-works report forms, one module per group of chapters."""
