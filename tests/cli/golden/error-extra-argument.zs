start now
